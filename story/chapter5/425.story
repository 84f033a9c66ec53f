@1 restaurant day | ore think phone | dinner_table
[music 11] [thread gal] [phone-open]
@2 | phone
ore>gal 俺は平気。そっちは昼、食べた？
@3 | ore worried phone | close
ore>gal ゆうべ、目が赤かったから。気になってた
@4 | omurice
[wait 3] [read gal]
@5 | ore surprised phone | dinner_table
gal> は？　デート中にウチの心配すんなし　バカなの
@6 | ore serious phone | close
ore>gal バカでいいから。食べた？ [wait 2]
@7 | ore smile phone | dinner_table
gal> ……いまメロンパンあけた　これでいいっしょ
[gauge gal]
@8 | ore tender phone | close
続けて、写真が来た。\nひと口かじったメロンパンと、\nぶれたピースサイン。
ひと口が、ずいぶん小さい。\nあの人にも、食欲のない日があるらしい。
@9 | ore neutral drink | dinner_table
[music off fade] [fade] [phone-close]
-> 411
