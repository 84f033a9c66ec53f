@1 downtown dusk | kano shock | close
[wait 0.5] [music off]
@2 | ore angry point | tilt | focus
ore: 無口で、手が大きくて、\nうしろから何か添えてくるやつだよ！\n誰なんだよ！
@3 | kano evasive clasp | close
kano: ……ドラマの人だよ。\nみんなで、はまってるの。ほんとだよ？ [music 12]
@4 | passerby lady phone back left | passerby worker phone back right | ore worried
自分でも驚くほど、大きな声だった。\n信号待ちの全員が、\nスマホを見るふりで、こっちを聞いている。
@5 | kano sad left | ore doubt right
ore: ドラマの人が、ほめてくれるのか？\n画面の中から？
@6 | kano cold | close
kano: 障子の向こうで、ずっと黙ってたんだね。\n「いるよ」って、ひとこと言えたのに。
@7 | ore sad | close
ore: それは……。\n言ったら、話をやめただろ。
@8 | kano closed | face
言ってから、最低の返事だと気づいた。\n彼女は怒らず、スプーンをゆっくり下ろした。
@9 | kano sad | wide
kano: [俺]くんが何か聞いてくれるのって、\n盗み聞きしたあとだけなんだね。\n……白玉、かたくなるから戻るね。
[gauge kano]
@11 | kano away distant x=-170 | ore sad right
ore: ……やっと聞けたのに。\n聞き方って、どこで習うんだろうな。
@12 sky dusk
[music off fade] [fade]
-> 133
