@1 bar dusk | ore closed | close
[wait 0.5] [music off fade]
@2 | ore sigh | close
もう、疲れた。\n百日くらい、誰にでもあるじゃないか。
@3 | pocket empty
「まあ、いいか」\n声に出して、ポケットに手を入れる。\nこれで、いつも楽になった。
@4 gloom | ore shock
……ならない。\nもう一度唱えた。電池の切れたリモコンを、\n強く押すのに似ていた。 [music 17]
@5 bar dusk | gal date cold crossed | cafe_table
目を開けると、[ギャル]が見ていた。\n初めて俺の靴を見たときでさえ、\nもう少し、敬意のある目だった。
@7 | gal date cold | face
[gauge gal]
-> 536
