!chapter-end

@1 kano_room night | kano surprised home
[wait 0.5] [music 4]
[fade]
@2 genkan night | ore smile wave
紳士は、引きぎわを心得ている。\nほんとうは、眠る勇気がなかっただけだ。\nあの押し入れと、同じ部屋で。
@5 | ore away
[effect SE_DOOR_OPEN] [fade]
@6 doorway night open | kano tender home wave
kano: そっか、残念。……いろいろと。\n駅まで六百歩だから、走ってね。\n右足、ひっかけないように。
@7 doorway night shut
[effect SE_DOOR_CLOSE] [fade]
@8 | ore doubt | think
鍵が回り、押し入れの開く音がした。\nそして――\nとん、とん、とん、とん。\n夜中の零時に、彼女は何を叩いている？
[gauge kano]
[tap]
