@1 station_front dusk | kano date neutral left | ore fluster right | speed
[wait 0.5] [music off fade]
@2 | kano date worried | close
kano: ……[俺]くん？\n快速、まるまる一本、通っちゃったよ。
@3 | ore fluster shrug
ore: あ、いや。いま、ここまで出てたんだ。\n電車に持っていかれて。
@4 | kano date sad clasp
kano: 八両ぶん、待ったんだけどな。
@5 | kano date wry left | ore sad right
kano: でも、わかるよ。\nわたしもさっき、電車のせいにしたから。\n……次の各駅で、帰るね。
@6 | ore sigh | close
ore: うん……。\n俺のは、もう隣の県まで行ったと思う。
@7 | kano date away distant
[wait 2] [effect SE_WALK_W]
@8 sky dusk
[wait 2]
-> 417
