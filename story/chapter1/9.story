@1 park night | kano neutral clasp
[wait 0.5] [music 9 fade]
kano: 待つんだ。\nわたしが、ずっと言わなかったら？
@2 | ore smile hip
ore: ずっと待つよ。得意なんだ。\n来ないバスを、二時間待ったこともある。\n廃線だった。
@3 | kano tender | close
いいことを言ったつもりだった。\n彼女は笑った。少し遅れて、目も笑った。
@4 | kano sad | close pan-left
kano: [俺]くんは、いつも待ってくれるね。\n……ふたりとも待ってたら、\nどっちがバスなんだろうね。
@6 | kano closed left | ore think chin right | wide
ore: ええと……。\nとりあえず、電車で帰ろうか。
[gauge kano]
@7 sky night
[music off fade] [fade]
-> 31
