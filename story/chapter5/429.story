@1 crossing dusk | kano date neutral left | ore wry right
[wait 0.5] [music off fade]
@2 station_front dusk | kano date cold | close
kano: そうだよ。入学したときから、ずっと。
@3 crossing dusk | ore wry scratch
ore: そっか。言われてみれば、\n前から鳴ってた気もしてきた。
@4 station_front dusk | kano date sad clasp
kano: ……してきたんだ。\nじゃあ、わたしのお財布は何色？
@5 crossing dusk | ore evasive chin | close pan-right
ore: え。ええと、ミント……いや、\nミントに近い、茶色？
@6 station_front dusk | kano date sigh
kano: 白だよ。去年、いっしょに選んだの。
@7 | kano date sad | close
kano: [俺]くんって、わたしが言えば、\nなんでも「そうだった」にしてくれるね。\n楽だけど、ときどき透明になった気がする。
@8 | kano date away key left | ore worried right | wide
ore: あ……。\n次は、ちゃんと覚えとくよ。
改札へ向かう手に、銀色の鍵が見えた。\nそうだ。朝、回していたのは、あっちだ。
@9 | kano date away distant
[wait 2] [effect SE_WALK_W]
@10 sky dusk
[wait 2]
-> 417
