@1 restaurant day | ore worried phone | dinner_table lunch
[music 11] [thread gal] [phone-open]
@2 | phone magenta
ore>gal 正直、こわい
@3 | ore sad phone | close pan-right
ore>gal きょう、すごく楽しいんだ。最後だから優しいんじゃないかって思うくらい
@4 | omurice eaten
[wait 3] [read gal]
@5 | ore neutral phone | dinner_table lunch
gal> こわいのは、好きだからっしょ　どうでもよかったら寝てるし [wait 3]
@6 | ore surprised phone | close pan-right
gal> いいから冷める前に食べな　ごはんも、きょうも
@7 | ore tender phone | close pan-right
[gauge gal]
ときどきこの人は、\n居酒屋の湯のみに書いてありそうな\nいいことを言う。
@8 | omurice covered
俺は自分の皿を空にして、\n向かいの皿に、紙ナプキンをかぶせた。
@9 | ore closed | dinner_table laid | lunch_plates covered empty
[music off fade] [fade] [phone-close]
-> 411
