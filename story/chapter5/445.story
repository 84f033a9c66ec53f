@1 crossing dusk train | kano date neutral left | ore fluster right
[wait 0.5] [music off fade]
@2 station_front dusk | kano date worried | close
kano: ……[俺]くん？\n快速、まるまる一本、通っちゃったよ。
@3 crossing dusk | ore fluster shrug
ore: あ、いや。いま、ここまで出てたんだ。\n電車に持っていかれて。
@4 station_front dusk | kano date sad clasp
kano: 八両ぶん、待ったんだけどな。
@5 crossing dusk | kano date wry left | ore sad right
kano: でも、わかるよ。\nわたしもさっき、電車のせいにしたから。\n……次の各駅で、帰るね。
@6 | ore sigh | close pan-right
ore: うん……。\n俺のは、もう隣の県まで行ったと思う。
@7 station_front dusk | kano date away distant
[wait 2] [effect SE_WALK_W]
@8 sky dusk
[wait 2]
-> 417
