@1 crossing dusk | kano date neutral left | ore serious point right flip
[wait 0.5] [music 13]
@2 station_front dusk | kano date surprised | close
kano: ……え？
@3 crossing dusk | ore serious hip
ore: 朝、ここで回してたろ。\n銀色で、何もついてないやつ。
@4 station_front dusk | kano date worried right | ore away far-left
ore: 鳩が二十三羽いたときだよ。\nあれが家のなら、鈴のは、どこのだ？
@5 | kano date evasive scratch | close
kano: よ、よく見てたね。まちがえた。\nあれはゼミ室の。当番で預かってるの。
@6 | kano date pout crossed
kano: どうしたの、急に。\nきょうは一日、いっしょにいたでしょ。\nあやしいことなんて、する暇ないよ。
@7 | kano date serious | close
kano: お昼に立ったのだって、お手洗いだけ。\nどこにも寄ってないし、\n行ったときのまま、戻ってきたよ。
@8 restaurant day | kano date wry clasp | dinner_table lunch | flashback
ore: 行ったときの、まま……。\nあのとき、かばんは。
[timed 1]
* 二十分は\n長い -> 431
* 紙袋が\n増えてた [hit] -> 432
timeout -> 445
