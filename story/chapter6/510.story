@1 park day | gal date worried left | ore think right
[wait 0.5] [music 20]
@2 park night | foot_tracing | flashback
ore: 手が、職人みたいだと思った。\n足型をとったとき。爪はそんなに長いのに、\n線が、一回もぶれなかった。
@3 park day | ore tender | close
ore: あのときの顔、占い師じゃなかったよ。\nこれをやるために生まれてきた人の顔だった。\n何をやってたのかは、知らないけど。
@4 | gal date moved cover | close
gal: …………なにそれ。\n見てんじゃん。\nそういうとこは、見てんじゃん……。
@5 | gal date shy | wide | petals ginkgo
[gauge gal]
-> 511
