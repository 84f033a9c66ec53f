!cleared-road

@1 station_front night | kano sad left | ore worried right
[wait 0.5] [music 4 fade]
@2 downtown night | ore serious | close
ore: ごめん。だましたのも、開いたのも。\nこれからは、撮るよ。百枚撮る。
@3 station_front night | kano pout | close
kano: 数えるよ？\nぶれてるのは、入れないよ？
@4 downtown night | ore smile phone
ore: じゃあ、さっそく一枚目。\nほら、こっち寄って。
@5 station_front night | kano fluster cover left | ore smile phone right
kano: いま！？　だめ、目がはれてる。\nせめて前髪。あと三秒。
@6 | kano surprised left | ore grin peace right | close
ore: 待たない。\nはい、いち足すいちは――
@7 white | snapshot couple
kano: ……ふたりとも、目つぶってる。\n成仏したみたい。
@8 downtown night | ore laugh phone
ore: 消す？　いや、消さない。\nこれで一枚。あと九十九枚。
@9 | ore tender | close
ore: そうだ、手帳も返さないと。\nあの数字のことは、聞かないでおくよ。
@10 station_front night | kano smile clasp
kano: あしたでいいよ。もう、見られちゃったし。\nわたし、きょうは寄るところがあるの。\n見送りは、いいからね。
@11 downtown night | ore smile wave
ore: うん。また、あした。\nいとこさんに、よろしく。
@12 station_front night | kano away distant
[effect SE_DASH0]
@13 | ore tender | wide
[fade]
-> 331
