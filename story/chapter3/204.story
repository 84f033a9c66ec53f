@1 sky dusk
[loading]
[wait 0.5] [music 1]
[tap]
@2 ore_room dusk | close pan-right
[effect SE_PHONE_CALLFROM loop]
@3 | ore shock | close | focus
[tap]
[fade]
@4 | ore fluster run | tilt | speed
[tap]
@5 | ore fluster phone
ore: はいっ、いま出ます、出ます！\nあー、あー。……よし、いい声。
@6 | ore serious phone | close
やさしく、何も疑っていない声で。\n画面も見ずに、俺は通話を押した。
@8 hearts | ore tender call
[wait 0.5] [effect SE_PHONE_BTN] [stop SE_PHONE_CALLFROM]
ore: もしもし？\nちょうど、声が聞きたかったんだ。
@9 campus_gate dusk | gonda serious call
ゴンダ: 気持ちはうれしいが、却下する。\n被告人に告ぐ。本日十九時、\nわらじ屋に出頭せよ。会の飲みだ。
@12 gloom | ore cold call | close
ore: ……ゴンダか。いまの声、返してくれ。\n飲み会って、[カノジョ]も来るのか？
@13 ore_room dusk | ore worried call
会ってどうするのかは、決めていない。\nそれでも、顔は見たかった。
@14 campus_gate dusk | gonda neutral call | close
ゴンダ: 欠席だ。部長に届けが出ている。\n「風邪で寝ています。ひとりで」\n原文ママ。「ひとりで」は二回あった。
@15 ore_room dusk | ore evasive call | close
ore: ……そう。わかった、行くよ。\nいや、元気だって。すごく元気。
@16 | ore sad phone
[effect SE_PHONE_BTN]
@17 | close | first_drop | think
欠席の連絡に、人数は要るだろうか。\n窓ガラスを、最初の一粒がたたいた。
@18 residential dusk | ore away back | rain
[tap]
[music off fade] [fade]
-> 205
