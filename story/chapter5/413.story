@1 cinema lit screen
[loading]
[wait 0.5] [effect SE_BUZZER] [music off]
[fade]
@2 cinema film screen
[music 18 fade]
@3 | film
[tap]
@4 cinema film audience | kano date neutral left | ore doubt right | cinema_seats
ore: ……なあ。犯人、うしろにいるよな。\n始まってから、ずっと。
@5 | kano date smile cover | close
kano: しーっ。\nいるよ。もう四十分、いる。
@6 cinema film | film tea
ore: いま、紅茶のおかわり注いだぞ。\n探偵、「ありがとう」って言ったぞ。
@7 cinema film audience | ore wry | close
ore: いくらなんでも、無理があるよ。\nあんなに気づかない人、いないって。
@8 | kano date neutral | close
kano: 気づいてるんだよ、あの人。\n最初から、ぜんぶ。
@9 | kano date sad left | ore surprised right | cinema_seats
kano: でも、ふり向いたら事件が終わっちゃう。\n終わったら、もう誰も\n紅茶をいれてくれないでしょ。
@10 | ore think | close
ore: ……じゃあ、犯人のほうは？\nさっさと逃げればいいだろ。
@11 cinema film | film clues
kano: さっきから、わざと物を落としてるの。\n手袋と、切符と、ボタン。これで七つ目。
@12 cinema film audience | kano date sad left | ore worried right | cinema_seats
ore: なんで、そんなこと。\nつかまっちゃうだろ。
@13 | kano date tender | face
kano: ……ずっと、\nふり向いてほしいんだよ。
-> 414
