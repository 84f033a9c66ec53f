@1 back_street dusk | kano surprised | close | focus
[wait 0.5] [music 10]
[tap]
@2 | ore serious point
ore: 刃物と、針と、糸を買った。\n棚を倒したのは俺だ。それはごめん。
@3 | kano evasive chin
kano: ……教材だよ。\nその子、工作が好きなんだって。
@4 | ore doubt | close
ore: 算数を教えるんじゃなかったのか？
@5 | ore angry shrug | tilt
ore: だいたい、どこの小学生が\nかわを剥ぐんだよ。
@6 | kano wry point
kano: 図形の勉強になるの。\n立体を、平面にひらくから。
@7 | kano wry left | ore shock right
ore: ひらかないでくれ。\n六十一キロの立体を、ひらかないでくれ。
@8 | kano laugh cover | close
kano: あ、そこも聞いてたんだ。\nだいじょうぶ、痛くしないよ。\n痛かったら、失敗だもん。
@9 | ore fluster | close
ore: ……いまのは、あとでこわがるとして。
@10 | ore serious crossed
ore: 初めての家にしては、\nずいぶん落ち着いてたじゃないか。
@11 | kano worried clasp | close
kano: まさか。どきどきだったよ。\nさっきのインターホンでも、\n大学名とフルネーム、二回も言っちゃった。
@12 | ore think chin | close | think
ore: インターホン。\nさっき、あそこで言ってたのは……。
@13 | kano smile | face
[timed 1]
* 「わたし」しか\n言ってない [hit] -> 124
* 面接って\n緊張するよな -> 123
timeout -> 134
