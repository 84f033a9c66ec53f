@1 restaurant day | ore worried phone | dinner_table lunch
[wait 0.5] [music 11]
gal> どう？　楽しんでる？
[thread-list] [phone-open]
十五分たった。\n向かいのオムライスが、つやを失っていく。
手は二本しかない。\n一本に七分半かけている計算になる。
[thread gal]
ore>gal 楽しかった。十五分前に、本人が消えるまでは [wait 0.5]
[wait 3] [read gal]
gal> あー　その時間ならだいじょうぶなやつ [wait 3]
gal> たぶん　知らんけど　てかボロくんは平気？
[question 2]
* もう相談は\nいいや [gal -2] -> 410
* 正直、\nこわい [gal +4] -> 424
* そっちは昼、\n食べた？ [gal +9] -> 425
