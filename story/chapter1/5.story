@1 street night
[loading]
[wait 0.5] [music 3 fade]
[fade]
@2 | kano away distant x=40 | wide | utility_pole far-left x=-60
尾行ではない。\n行き先が同じで、隠れているだけだ。
こっちには、ポーチを届ける用がある。\n十メートルあけて、電柱づたいに、\n声をかける機会をうかがっている。
@3 | old_sneaker
問題は、右の靴だった。\n忍び足をするたび、浮いた底が小さく鳴る。\nぺた。ぺた。……持ち主より正直だ。
@4 street night | kano neutral fringe | close pan-down
彼女が足を止めたのは、居酒屋わらじ屋。\nガラス戸をのぞいて、前髪を直している。
@5 | kano closed cover | close
それから、袖の匂いを確かめた。\n右、左、もう一度右。横断歩道より慎重だった。
@6 izakaya_front night | kano away | wide
[effect SE_SLIDE_DOOR] [music off fade] [fade]
@7 | ore away crouch back x=20 | wide
戸が、指一本ぶん閉まりきっていない。\n俺は靴ひもを結ぶ人の姿勢で、\nその隙間に、\n耳を寄せた。
@9 izakaya night | kano away | wide | dim
kano: おまたせ。……うん、だいじょうぶ。\n[俺]くんには、言ってない。
@10 izakaya_front night | ore shock | face
[music 11 fade] [fade]
@11 | ore sad | wide | think
[tap]
@12 | ore serious | close | think
開ければ、相手の顔がわかる。\nそして、けんかゼロの記録が今夜で終わる。\n戸は、たぶん片手で開く重さだ。
@13 izakaya_front night | dim
[turning-point]
* 踏みこむ -> 14
* きょうは帰る -> 13
[fade]
