@1 ore_room night dark
[loading]
[wait 0.5] [music off fade]
@2 | ore sad | low_table
gal> おつ　デートどうだった
@3 | phone magenta
[wait 2] [thread-list] [phone-open]
@4 | ore think phone | low_table
電気もつけずに、床に座っていた。\nどうだった、か。楽しくて、こわかった。\n書いては消し、残ったのは予定だけだった。
@5 | ore serious phone | close
[thread gal]
@6 | ore serious phone | low_table
ore>gal あしたは会えないって言われた。だから、あとをつける。最後まで見てくる [wait 0.2]
@7 | ore surprised phone | close
[wait 0.1] [read gal]
ore: 既読、はやっ。\n……で、俺はこの人に、\nどうしてほしいんだろう。
[question 3]
* ひとりで\n行く [gal +4] -> 418
* 見張り役を\n頼む [gal -2] -> 443
* [ギャル]に\nいてほしい [gal +9] -> 442
