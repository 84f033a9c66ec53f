@1 back_street dusk | kano serious clasp parcel left | ore serious right | focus
[wait 0.5] [music 10]
@2 | kano surprised | close
kano: ……へえ。言うんだ。\nいいよ。どこがおかしいのかな。
@3 | ore serious point
ore: 順番にいこう。\nここへは、どこから来たんだ？
@4 | kano smile clasp parcel
kano: 家から、まっすぐ。\nさっきまで机に向かってて、\nどこのお店にも寄ってないよ。
@5 | ore doubt | close
ore: どこにも、寄ってない。\n……そう言いきるんだな。
@6 | kano smirk | close
[timed 0]
* 家では\n何してたの？ -> 121
* 道具屋に\nいたよな [hit] -> 122
timeout -> 134
