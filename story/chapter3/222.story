@1 izakaya night | ore doubt drink
[wait 0.5] [music 3]
@2 | ore smirk | close
ore: ……派手な店員だなあ。\n信号機かと思った。
@3 | gonda shock cover left | mame shock right | izakaya_table
心の中で言ったつもりだった。\n酒は、心と口のあいだの戸をはずす。
@4 | gal work cold crossed
gal: ふーん。見えてんのは、そこだけなんだ。
@5 | sock_hole
視線が、俺の頭から、ゆっくり下りて、\n右の靴下の穴で止まった。
@6 | gal work smirk point | close
gal: 人を上から見るやつはね、\n下から見られんの。\n親指出てるよ、ボロくん。
@7 gloom | ore fluster
俺は親指をたたんだ。\n靴を乾かしてくれた人への、最低の一言だった。
[gauge gal]
-> 223
