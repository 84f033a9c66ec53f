@1 izakaya night | kano away | wide
[wait 0.5] [music 10]
@2 | shoji left full | kano shock cover x=-70 | tilt | focus
戸を開けると、彼女は目の前にいた。\nふり向きざま、すばやく横へ一歩。\n奥の座敷のついたてを、背中で隠した。
@3 | kano wry clasp
ore: や、やあ。奇遇だな。\nレポートは、もういいのか？
kano: う、うん。いま終わったところ。\nずっと図書館の、いつもの席にいて、\nそこからまっすぐ来たの。
@4 | ore serious | close | think
いつもの席。ずっと。\n……俺がこの足で見てきたことと、\n食いちがうところを突くんだ。
@5 | kano smile | close
[timed 0]
* レポート\nおつかれさま -> 39
* その席には\nいなかったよ [hit] -> 15
timeout -> 37
