@1 doorway night | ore think chin
[wait 0.5] [music 11 fade]
@2 | ore neutral | close
ore: へえ。なんの番組だ？
@3 kano_room night drawn | kano evasive home | close | door_chain
kano: ……動物の、ドキュメンタリー。\nいま、いいところなの。脱走するの。\n見なきゃ。おやすみ！
@4 doorway night | close
[effect SE_DOOR_CLOSE_LAUGH] [music off] [fade]
@5 | ore surprised | face
風圧で、前髪が乾いた。
@6 | ore sigh back
俺は雨の中を電車で駆けつけて、\n今夜の番組表を確認したことになる。 [music 17]
@7 | ore doubt phone | close
ore: ……やってないな、動物。\nどの局も、野球と歌だ。
@8 | knob_jelly
ゼリーはドアノブにかけてきた。\nいちばん聞きたいことの手前には、\nいつも、どうでもいい質問が落ちている。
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
