@1 crossing dusk | kano date shock left | ore serious point right flip
[wait 0.5] [music 13]
@2 station_front dusk | kano date fluster fists | close tilt
kano: う、売り切れだったの！　じゃあ何？\n誰かに電話でもしてたって言うの？\nスマホは、席に置いていったのに？
@3 crossing dusk | ore serious | face | focus
[timed 3]
* もう一台ある [hit] -> 436
* たしかに -> 435
timeout -> 445
