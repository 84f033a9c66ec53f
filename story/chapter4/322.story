@1 club_room dusk | shut_diary wedged
[wait 0.5] [music 11]
[tap]
@2 | shut_diary reaching
ore: ……ここまで来たら、同じだ。\nあと、三センチ。
@3 | shut_diary
抜けた。[カノジョ]の手帳だ。\n写真は、ここからこぼれたらしい。\nなるほど、これは開くタイプのペンだ。 [effect SE_GIWAKU2]
@4 campus dusk | kano dark | close | flashback
[tap]
@5 club_room dusk | ore closed | close
[tap]
@6 | diary_unclasped scale=1.25 | think
「お願いします」と言われた。\n心の中で「すみません」と返して、\n俺は留め具をはずした。
@7 | ore worried | face
[effect SE_PAGE]
@8 | dim | item_schedule
[tap]
@9 | ore doubt | close
ore: ……数字？\n名前も、予定も、何もない。
@10 | dim | item_schedule scale=1.3
どの日にも、数がふたつ。\nきょうは968と98。あしたは969と99。\n几帳面に、先の日まで埋めてある。
@11 | dim | diary_july scale=1.3
さかのぼると、小さいほうは減っていき、\n七月十七日で「1」になった。\nそのページだけ、紙が波打っている。
@12 | dim | item_schedule scale=1.3 | focus
そして、こんどの土曜に、赤い丸。\n970と、100。\n……採点か？　あの男、百点なのか？
@13 | pocket diary
[{item}]を手に入れました [get ITEM_SCHEDULE]
だとすると970は俺で、\nたぶん、一万点満点だ。
@14 | ore sad | close | dim
戻しておけば、なかったことにできる。\nでも、あの笑顔だけは、どこにも戻せない。
@15 | ore serious fists | focus
[カノジョ]は駅にいる。\n俺がウソをついて、行かせたからだ。\nいまなら、まだ間に合う。 [music 10]
@16 corridor dusk | ore serious run
[effect SE_DOOR_OPEN_LAUGH] [fade]
@17 campus_gate dusk | ore serious run | tilt | speed
[effect SE_DASH1]
@18 street night | ore away distant
[tap]
-> 323
