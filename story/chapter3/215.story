@1 doorway night | ore serious point
[wait 0.5] [music off]
@2 | ore wry point | close
ore: 本は、積むもんじゃないって。\n地震のとき、危ないだろ。 [music 17]
@3 kano_room night drawn | kano laugh home | close | door_chain
kano: うん！　そうだね、本棚買う！\nあした買う！　ありがとう、おやすみ！
@4 doorway night | close
[effect SE_DOOR_CLOSE_LAUGH] [fade]
@6 | ore neutral | face
あんなにうれしそうに叱られる人を、\nはじめて見た。
@7 | ore doubt chin
ore: ……辞書って、\n爪、あったっけ。
@8 apartment night | ore closed | close | jelly_sip | rain
気づいたのは、階段を下りきってからだ。\n恋人の防災意識だけを高めて、\n俺はゼリーを自分で飲んだ。
@9 izakaya_front night | rain
[music 3 fade] [fade]
@10 izakaya night | gonda neutral drink | izakaya_table
[tap]
@11 | gonda neutral left y=60 | izakaya_table | ore sad scratch right y=-60
ore: ……ただいま。\n俺の席、まだある？
@12 | gonda serious crossed | close
ゴンダ: 保全してある。から揚げも一個。\nして、捜索の結果は。
@13 | ore sigh | close
ore: 証拠不十分。玄関で、閉廷。\n……なんでもいいから、強いのをくれ。
@14 swirl | ore closed drink | tilt
靴はまた、どこかへ運ばれていった。\n俺はドアの閉まる音を薄めるために、\nつがれた端から飲んだ。
@15 izakaya night | beer
[fade]
-> 219
