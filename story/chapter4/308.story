@1 izakaya_front night | ore pout phone
[wait 0.5] [music 8]
ore: 遅いよ。十時って言ったのに、\n六分も過ぎてる。
@2 | gal dark | close pan-left
gal: へえ。六分。\nウチ、きょうジョッキ二百杯運んだんだけど、\nあとひとりくらい、川まで運べるよ？
@3 | gal dark crossed left | ore shock right
ore: ……すみません。\n八つ当たりでした。
@4 | gal cold hip
gal: 彼女には何ひとつ言えないくせに、\nウチには六分で文句言えんだ。\nその勇気、使うとこまちがってっから。
@5 | gal pout crossed | close pan-left
[gauge gal]
-> 309
