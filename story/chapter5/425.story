@1 restaurant day | ore think phone | dinner_table lunch
[music 11] [thread gal] [phone-open]
@2 | phone magenta
ore>gal 俺は平気。そっちは昼、食べた？
@3 | ore worried phone | close pan-right
ore>gal ゆうべ、目が赤かったから。気になってた
@4 | omurice eaten
[wait 3] [read gal]
@5 | ore surprised phone | dinner_table lunch
gal> は？　デート中にウチの心配すんなし　バカなの
@6 | ore serious phone | close pan-right
ore>gal バカでいいから。食べた？ [wait 2]
@7 | ore smile phone | dinner_table lunch
gal> ……いまメロンパンあけた　これでいいっしょ
[gauge gal]
@8 | snapshot_shaky
続けて、写真が来た。\nひと口かじったメロンパンと、\nぶれたピースサイン。
ひと口が、ずいぶん小さい。\nあの人にも、食欲のない日があるらしい。
@9 | ore tender | dinner_table lunch
[music off fade] [fade] [phone-close]
-> 411
