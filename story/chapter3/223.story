@1 izakaya night | sole_to_light
[wait 0.5] [music off fade]
[ギャル]は座敷のふちに腰かけると、\n俺の靴を裏返して、灯りにかざした。\n店の名物、靴占いだという。
@2 | old_sneaker
gal: かかと、外だけ減ってんじゃん。\n言いたいこと避けて歩く人の減り方。\n口ぐせは、「まあ、いいか」。
@3 | ore shock | close tilt
ore: 靴に書いてあるのか、それ！？ [music 7 fade]
@4 | buchou surprised drink left | mame surprised right | izakaya_table
部長: 当たっている……。\n四年いっしょに歩いた私より、\n三秒見たこの子のほうが詳しい。
@5 | gal work think | close
長い爪が、つま先へすべっていく。\nそこだけ新しい傷の上で、止まった。
@6 | gal work grin point | focus
gal: で、ここ三日は、つま先立ちばっか。\n止まって、隠れて、また歩いて。\nわかった、尾行だ。相手は彼女っしょ！
@7 white | ore shock | face
[tap]
@8 izakaya night | ore fluster wave
ore: び、尾行じゃない。\n行き先が同じで、隠れてただけで。
@9 | buchou shock far-left | gonda shock point | mame shock far-right | tilt
ゴンダ: 自白だ！　友だちの話ではなかったのか！\nいや知っていたが！　静粛に！
@10 | ore sad | close | think
座敷が沸いた。俺も笑おうとした。\n笑い話にしてしまえば、楽になる。\n……なのに、口の端が上がらない。
@11 | gal work worried | close
[ギャル]だけが、それを見ていた。\n得意げな顔が、みるみるしぼんでいく。
@12 | gal work sad run | snatched_sneaker
gal: ……ごめん。いまの、ウチが最低。\nてんちょー、上がりまーす！\nこの靴、人質ね。返してほしけりゃ外！
@13 | gal work grin run back left | snatched_sneaker back left | ore shock right | speed
ore: え、ちょっと！\nそれがないと、俺、帰れない！
[wait 1.5] [effect SE_DASH0]
[wait 1.5] [effect SE_SLIDE_DOOR]
@14 | mame surprised | izakaya_table
マメ: ……先輩、けんけんで行っちゃったっす。\nあれは、何歩で数えるんすかね。 [music off fade]
@15 street night | gal work run distant right | ore away far-left
片足で飛び出すと、雨はあがっていた。\nあの席から逃がしてくれたのだ。\nそう気づいたのは、角を三つ曲がってからだ。
@16 sky night
[fade]
-> 224
