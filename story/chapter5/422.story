@1 mall day | kano date neutral left | ore serious right
[wait 0.5] [music 17]
@2 | kano date dark | close pan-left
kano: 四階？\n……エスカレーターがあるよ。\n五階へ行くのに、とても便利なの。 [music 11 fade]
@3 | ore evasive | close pan-right
百点の答えだった。何ひとつ教えずに、\n何ひとつウソをついていない。
@4 | kano date cold left | ore wry scratch right
ore: そ、そうだな。\n三階からだと、飛べないもんな。
@5 mall day escalator | kano date away tote back x=30 y=-60 | ore away x=-50 | wide
一段あけて、エスカレーターに乗った。\n四階を通りすぎる十五秒、\n彼女はずっと、手すりの注意書きを読んでいた。
@6 gloom | ore sigh
何を食べるかは、相談しそびれた。\nこういうとき、俺たちは\n自動的にオムライスになる。
@7 mall day | kano date sad | close pan-left
[gauge kano]
@8 | wide pan-up
[music off fade] [fade]
-> 407
