@1 club_room dusk
[wait 0.5] [music 11 fade]
@2 | ore neutral crossed | desk
[tap]
@3 | ore evasive crossed | close
座っているだけだ。\n部員が部室に座る。何の問題もない。\n椅子がロッカーを向いているのは、偶然だ。
@4 | locker open
半開きの扉からは、中がまる見えだった。\nタオルと、替えの絆創膏。それだけ。\nほっとして、腰を浮かせたとき。
@5 | ore surprised back
[fade]
@6 | ore fluster wave | tilt
ore: うわあ！　何もしてません！\n先生、帰ったんじゃ。
@7 corridor dusk | sensei neutral point
先生: 言い忘れた。\nおととい、あのお嬢さんのかばんから、\n何かがロッカーの脇へ落ちた。\n教えようと、けさから待っておったのだが。
@8 | sensei away distant
[fade]
@9 club_room dusk | shut_diary wedged
壁とロッカーの、すきま。\nほこりの奥に、ミント色の角が見えた。 [effect SE_GIWAKU1]
@10 | ore worried | face | think
腕一本ぶんの幅だ。拾うだけなら、親切だ。\nでも俺は知っている。\n拾った俺は、かならず開く。
@11 | shut_diary wedged | focus
[turning-point]
* 手をのばす -> 305
* ここから\n逃げる -> 321
