@1 ore_room day | ore smile phone
[wait 0.5] [music 1]
ore>kano 治ってよかった。ぶり返すなよ [wait 0.5]
@2 | ore neutral phone | close
[wait 2] [read kano]
kano> ありがとう。心配かけて、ごめんね
@3 | ore wry phone
kano> [俺]くんも、お水たくさん飲んでね
@4 | ore sigh scratch
俺は飲み会の話をせず、\n向こうは風邪の話をしない。\nふたりとも、水たまりをよけるのがうまい。
@5 sky day
[gauge kano]
-> 302
