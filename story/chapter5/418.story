@1 ore_room night dark | ore neutral phone
[wait 0.5] [music 17] [thread gal] [phone-open]
@4 | ore serious phone | close
ore>gal 報告だけ。ひとりで行くよ。これ以上、迷惑かけられないし [wait 0.3]
@5 | phone magenta
[wait 3] [read gal]
@6 | old_sneaker taped
gal> その靴で？　テープ切れたら三秒でバレるし [wait 2]
@7 | ore wry phone
gal> あと迷惑かどうかはウチが決めんの　勝手に遠慮すんな
[tap]
[gauge gal]
-> 419
