@1 doorway night | ore fluster
[wait 0.5] [music 11 fade]
@2 | ore worried | drips | close
言葉が出ない。かわりに、\n前髪から、袖から、右の靴から、\n水ばかりが出ていく。
@3 kano_room night drawn | kano worried home | door_chain
kano: ……[俺]くん。\nいま、しずくが十七滴落ちたよ。\n用事は、そのゼリーでいいのかな。
@4 | kano sad hold jelly home | door_chain
うなずいてしまった。\nすきまから絆創膏の指がのびて、\n俺の令状を、するりと回収する。
@5 | kano sad home | close | door_chain
kano: ありがと。でも、うつるといけないから。\n……ごめんね。
@6 doorway night | close
[effect SE_DOOR_CLOSE_LAUGH] [music off] [fade]
@7 | ore fluster fists
ore: あのさ！\nそれ、マスカット味だから！
@8 | ore away left
やっと出た言葉が、それだった。\n容器に、大きく書いてある。 [music 17]
@9 | ore surprised | close
kano: ……[俺]くん、ご近所に響くから。\nあったかくして帰ってね。
@10 apartment night | ore away back | rain
廊下には、俺のかたちの水たまりが残った。\n今夜の俺より、よほど何か言いたげだ。
@11 izakaya_front night | rain
[music 3 fade] [fade]
@12 izakaya night | gonda neutral drink | izakaya_table
[tap]
@13 | gonda neutral left y=60 | izakaya_table | ore sad scratch right y=-60
ore: ……ただいま。\n俺の席、まだある？
@14 | gonda serious crossed | close
ゴンダ: 保全してある。から揚げも一個。\nして、捜索の結果は。
@15 | ore sigh | close
ore: 証拠不十分。玄関で、閉廷。\n……なんでもいいから、強いのをくれ。
@16 swirl | ore closed drink | tilt
靴はまた、どこかへ運ばれていった。\n俺はドアの閉まる音を薄めるために、\nつがれた端から飲んだ。
@17 izakaya night | beer
[fade]
-> 219
