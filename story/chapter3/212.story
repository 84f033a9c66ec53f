@1 doorway night | ore serious point
[wait 0.5] [music 10]
@2 kano_room night drawn | kano surprised cover home | door_chain
kano: あ。……うん、電話はした。\nあれは、ほら、寝ながらだから。\n回数に入れてなかった。
@3 | kano smile home | close | door_chain
kano: それだけ？　じゃあ、濡れちゃうし。\nね、[俺]くん、そろそろ。
@4 doorway night | ore serious | close
ore: 電話で「こら、だめ」って聞こえた。\n何かが倒れる音も。
@5 kano_room night drawn | kano evasive home | face
[カノジョ]がだまる。しん、とした。\n部屋の奥の、時計の秒針まで聞こえる。
@6 | kano wry point home | door_chain
kano: テレビだよ。すごくにぎやかな番組。\nいまも大きい音で、つけっぱなし。
@7 doorway night | ore doubt | close tilt | focus
[timed 1]
* 何も\n聞こえないよ [hit] -> 214
* なんの番組？ -> 213
timeout -> 230
