@1 station_front dusk | kano date away left | ore neutral right | wide
[wait 0.5] [music 4]
@2 crossing dusk | ore smile wave
ore: 気をつけて。\nオムライス、おいしかったな。
@3 station_front dusk | kano date surprised | close
kano: ……うん。\nほかには？　何か、ない？\nわたし、あと一本なら遅らせられるよ。
@4 crossing dusk | kano date sad left | ore smile right
kano: …………。\nないんだ。何も。
@5 station_front dusk | kano date tender | close
kano: [俺]くんは、やさしいね。\n鍵が落ちても、\n拾うところを見ないでいてくれる。
@6 crossing dusk | ore wry scratch
ore: それだけが、とりえだから。\n……いまの、ほめられたんだよな？
@7 station_front dusk | kano date away distant
[wait 2] [effect SE_WALK_W]
@8 sky dusk
[wait 2] [music off fade]
-> 417
