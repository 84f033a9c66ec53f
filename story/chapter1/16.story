@1 izakaya night | kano surprised
[wait 0.5] [music 3 fade]
@2 | kano smile left | ore serious point right flip
ore: 大通りでも油断しちゃだめだ。\n歩道の内側を歩くこと。\nできれば、明るい色の服で。
おかしい。\n俺はいま、ウソをあばいていたはずだ。
ore: あと、反射材。\nかばんにつけるやつ。あれは効くから。
追及は、交通安全教室になった。\n彼女はとても熱心に、うなずいてくれた。
-> 6
