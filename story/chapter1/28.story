@1 street night | kano surprised left | ore doubt right
[wait 0.5] [music 4]
ore: 何を作ったら、そんなに切るんだ？\n料理の名前を、言ってみな。
@2 | kano evasive | close
kano: ええと……。\n……かたいやつ。
@3 | ore doubt crossed | think
そんな料理はない。\n少なくとも、学食では見たことがない。
@4 | kano worried left | ore serious point right flip
ore: 夕方は図書館だったんだろ。\nなのに、朝より増えてるのは？
@5 | kano cold | close
kano: かぼちゃ。傷が開いたの。ほんとだよ？\n……けがを見て、最初に出てくるのが\n取り調べなんだね。
@6 | kano sad crossed | wide
手は、袖のもっと奥へ引っこんだ。\nつついたら出てこなくなる生き物を、\n俺は磯で見たことがある。
@7 | ore sad scratch
ore: ……ごめん。かぼちゃは、かたいよな。\n公園のほう、回って帰ろうか。
@8 | kano closed left | ore sad right | wide
[gauge kano]
@9 | kano away distant x=-90 | ore away distant x=90
[fade]
-> 8
