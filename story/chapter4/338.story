@1 downtown night | ore serious | close
[wait 0.5] [music 10]
@2 station_front night | kano surprised phone
kano: [俺]くん？　どうしたの、そんなに走って。\n肩、ほこりだらけだよ。\n……わたしに、何か聞きたいこと？
@3 | kano worried | close tilt | focus
[timed 0]
* 探しものは\nあった？ [hit] -> 325
* 顔が\n見たくて -> 324
timeout -> 337
