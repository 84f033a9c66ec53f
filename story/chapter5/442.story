@1 ore_room night dark | ore think phone
[wait 0.5] [music 8 fade] [thread gal] [phone-open]
@2 | ore shy phone | close
ore>gal [ギャル]にいてほしい。調査の役には立たなくていい。ひとりで見るのが、こわいんだ [wait 0.3]
@3 | phone magenta
[wait 3] [read gal]
@4 | ore worried phone
gal> は [wait 6]
gal> なにそれ [wait 4]
gal> ウチでいいの [wait 2]
gal> いまのなし　てかもう既読じゃん　見んな
@7 | ore tender phone | close
[tap]
[gauge gal]
-> 419
