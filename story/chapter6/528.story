@1 downtown day | gal date neutral left | ore sad right
[wait 0.5] [music 20]
@2 | ore wry shrug
ore: 俺が退屈だからだよ。\n趣味は散歩、特技はレジ。\nよく九百日ももったと思う。
@3 | gal date angry fists | close | focus
gal: は？　取り消して。\n退屈な男は、みぞれの日に\n靴下で帰ったりしないから！
@4 | crowd | gal date crouch angry x=-60 | ore crouch shock x=70 | signboard | wide
尾行中とは思えない声量だった。\nまわりの人がふり返り、\n俺たちは、あわてて看板の陰に入った。
@5 | gal date pout | close
[ギャル]は、本気で怒っていた。\n俺の悪口を言われて。\n言ったのは、俺なのに。
@6 | ore think | close
「自分のせい」は、便利な箱だ。\n先に入ってふたをすれば、\nほんとうの理由を見なくてすむ。
@7 | gal date pout left | ore tender right
ore: 取り消すよ。\n……見てきたみたいに怒るんだな。
@8 | gal date shy crossed
gal: 木曜に、その話、聞いたからだし。\n靴下で帰ってく背中が、\n退屈なわけないじゃん。……たぶんね！
@9 | gal date away left | ore doubt right | wide
[gauge gal]
-> 530
