@1 station_front night | kano shock | close
[wait 0.5] [music 10]
@2 downtown night | ore serious point
ore: それは手帳だよ。\nペンは書くほうで、書かれるほうじゃない。
@3 station_front night | kano evasive scratch
kano: ……そうとも言うね。\nでも、見てもつまらないよ。\n数字ばっかりで、何もはさんでないし。
@4 downtown night | ore cold | close
ore: はさんであるかは、聞いてないけどな。\n……八月は、どんなことが書いてある？
@5 station_front night | kano surprised | face
kano: 八月？　どうして、八月？
@6 | kano wry clasp
kano: なんにもないよ。実家だもん。\n暑いから、川に行ったくらい。
@7 | kano smile right | ore away far-left | tilt | dim
kano: だれもいない川べりで、\nひとりで、ぼーっと水を見てたの。\n……ほんとだよ？
ore: その川のこと、だけど。
[timed 2]
* 実家に\n川はない -> 328
* ひとりじゃ\nなかった [hit] -> 329
timeout -> 337
