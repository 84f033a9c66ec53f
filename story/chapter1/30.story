@1 park night | ore smirk chin
[wait 0.5] [music 4]
@2 | kano laugh cover
kano: ふふ、探偵さんだ。\nどこから調べるの？
@3 | ore grin point
ore: まず足どりだな。それから交友関係。\n背の高い知り合いは、特に念入りに。
@4 | kano neutral | close
冗談の途中で、本音がはみ出した。\n虫の声が、いっせいにやんだ気がする。
@5 | kano smile clasp
kano: 具体的なんだね。\nそれから？
@6 | ore evasive scratch
ore: それから、まあ、一般論として、\n通信の記録とか……。
@7 | kano dark phone | close
kano: では、どうぞ。このスマホです。\n暗証番号は、記念日の四けたです。\nお時間は、どれくらいご入り用ですか？
@8 | ore shock wave | tilt | shock
ore: け、敬語はやめてくれ。\nいらない。見ない。しまってください。
@9 | kano dark phone left | ore fluster right
受け取れば、何かが終わる。\nそれに、こうも平気で出せるなら、\nこのスマホには、何もないのだろう。
@10 | kano sad | close
kano: 調べるのと、聞くのって、\n似てるけど、ぜんぜんちがうよ。
@11 | kano away left | ore sad right | wide
ore: ……はい。\n探偵は、本日かぎりで廃業します。
[gauge kano]
[fade]
-> 31
