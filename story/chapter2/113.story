@1 craft_shop day | ore shock cover | wide
[wait 0.5] [music 7]
@2 | old_sneaker
右足の指で、はがれた底を握りしめ、\n俺は音もなく店を出た。\n人間、命がかかると何でもできる。
@3 street dusk | ore shock walk | wide pan-right
ひざの震えが止まるころには、夕方だった。\n糖分がいる。ついでに六十二キロになれば、\n計画が狂うかもしれない。
@4 | ore away | wide pan-right
[music off fade] [fade]
-> 128
