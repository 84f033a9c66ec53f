@1 station_front night | kano sad phone
[wait 0.5] [music 10]
@2 | ore serious
ore: 探しものは、あった？
@3 | kano wry phone
kano: ううん。大学の落としものは、\nふつう大学に届きますって言われちゃった。\nでもいいの、ただのペンだし。
@4 | ore evasive | close
ore: ……そう。へんだな。\nいや、それより。
@5 | kano neutral left | ore serious right
ore: どんなペンか、くわしく教えてよ。\n見かけたかもしれないから。
@6 | kano surprised clasp | close
kano: ほんと！？　あのね、ミント色なの。\n留め具がついてて。
@7 | kano think shrug
kano: 幅は、このくらい。\n文庫本より、ちょっと大きいかな。
@8 | kano worried point
kano: ピンクのしおりひもが、ついてて。\n角がすこし、丸くなってて。
@9 | kano sad clasp | close
kano: 七月からのことが、ぜんぶ書いてあるの。\n……そういう、ペン。
ore: [カノジョ]。あのさ。
@10 | ore serious | face | focus
[timed 1]
* それ\n手帳だろ [hit] -> 327
* ペンなら\n貸すよ -> 326
timeout -> 337
