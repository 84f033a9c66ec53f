@1 station_front night | kano sad phone
[wait 0.5] [music 10]
@2 downtown night | ore serious
ore: 探しものは、あったか？
@3 station_front night | kano wry phone right | ore away far-left
kano: ううん。大学の落としものは、\nふつう大学に届きますって言われちゃった。\nでもいいの、ただのペンだし。
@4 downtown night | ore evasive | close
ore: ……そう。へんだな。\nいや、それより。
@5 station_front night | kano neutral left | ore serious right
ore: どんなペンか、くわしく教えてくれ。\n見かけたかもしれないから。
@6 | kano surprised clasp | close
kano: ほんと！？　あのね、ミント色なの。\n留め具がついてて。
@7 | kano think | close
kano: 幅は、このくらい。\n文庫本より、ちょっと大きいかな。
@8 | dim | shut_diary | think
kano: ピンクのしおりひもが、ついてて。\n角が少し、丸くなってて。
@9 | kano sad clasp right | ore away far-left
kano: 七月からのことが、ぜんぶ書いてあるの。\n……そういう、ペン。
ore: [カノジョ]。あのさ。
@10 downtown night | ore serious | face | focus
[timed 1]
* それ\n手帳だろ [hit] -> 327
* ペンなら\n貸すよ -> 326
timeout -> 337
