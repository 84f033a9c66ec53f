@1 apartment day | gal date worried left | ore evasive right
[wait 0.5] [music off fade]
@2 | ore wry point
ore: 病院かもしれない。\n服装にきびしい、一流の病院。\nあの包みは、お医者さんへの手みやげで。 [music 17]
@3 | gal date angry | close
gal: いいかげんにしなよ。\n天井は見あきたんじゃなかったの？
@4 | gal date angry crossed left | ore sad right
ore: ……ごめん。くせで。\nそんなに怒るなよ。
@5 | gal date sad | close
gal: 怒るよ。\nいま、おんなじこと言おうとしてたもん。\n人の口で聞くと、最低だね、これ。
@6 | gal date away left | ore sigh right | wide
[gauge gal]
[wait 0.1] [music off fade]
-> 525
