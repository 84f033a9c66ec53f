!cleared-road
!bad-end retry 118

@1 back_street dusk | ore tender | wide | dream
[wait 0.5] [music 31 fade]
@3 | ore moved clasp | dream
小指が、まだあたたかい。\n面接に三時間。\nそれだけ熱心に見てもらえるなら、\n合格は堅いだろう。
@4 sparkle | kano laugh left | ore laugh right
ふたりで使うお金、だって。\n新居だろうか。旅行だろうか。\n俺もあしたから、肉まんを週一回に減らそう。
@5 back_street dusk | ore laugh walk | wide
[tap]
@6 | ore surprised | pan-down
ore: ん？　何か落ちてる。\n[カノジョ]が立ってたところだ。
@7 | ore smile | close
革のひもがついた、一枚のカード。\n小指を出したときに、こぼれたのだろう。
@8 | dim | item_idcard | focus
[effect SE_GIWAKU2]
@9 | dim | item_idcard
「沓沢ビル　入館証」。\n顔写真は[カノジョ]。半袖を着ている。\n角は丸くすり減り、ひもは飴色だ。
@10 | dim | item_idcard scale=1.3
発行は、七月。\nこのビルに来るのは、きょうが初めて。\n七月は、三か月前。
@11 | ore doubt | face
ore: 初めて来るビルの入館証を、\n三か月前から持っている。\nということは、つまり……。
@12 | ore closed chin | close | think
[tap]
@13 burst | ore surprised point
なんて用意がいいんだ。
@14 sparkle | kano closed point
いかにも彼女らしい。きょうの面接のために、\n夏のうちから入館証を作り、毎日持ち歩いて、\n手になじませておいたのだ。
@15 back_street dusk | ore away far-left | wide pan-up | window_curtain
三階の窓で、カーテンが閉まった。\nずいぶん背の高い小学生だった。\n最近の子は、発育がいい。
@16 | pocket idcard
ore: 面接のじゃまをしちゃ悪いな。\nこれはこんど、返そう。そのうち。いつか。
[{item}]を手に入れました [get ITEM_IDCARD]
@17 | ore wry walk | wide
入館証がなくても、彼女は入っていった。\n顔パス、という言葉が浮かんだが、\nそれもいっしょにポケットへ入れた。
@18 sky dusk | ore laugh | dream
……まあ、いいか。\nしっかり者の恋人がいて、\n俺の将来は、三か月先まで安泰だ。
