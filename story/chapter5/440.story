!cleared-road
!bad-end retry 416

@1 platform night
[loading]
[wait 0.5] [music 4 fade]
[tap]
[tap]
[fade]
@2 | kano date smile left | ore smile right
kano: ホームまで送ってくれるなんて。\n[俺]くん、歩いて帰れるのに。
@3 | ore grin peace
ore: 入場券、百五十円。\nきょうの俺は、羽ぶりがいいんだ。
@4 | kano date tender | close
kano: ありがとう。待つって言ってくれて。\nわたし、あした、がんばれる。
@5 | kano date surprised
kano: あれ、定期どこだろう。\n降りるとき、いるのに。\nちょっと待ってね、底のほうに……。
@6 sky night
かばんの中を、両手でかきまわす。\n俺は紳士なので、のぞかずに月を見ていた。
@7 platform night | wide pan-down
[effect SE_KOTO]
@8 platform night train
[wait 0.3]
@9 | kano date smile | close
kano: あった！\nあ、電車、来ちゃった。
@10 | kano date laugh wave
kano: おやすみ、[俺]くん。\n一か月後、びっくりしないでね！
@11 | kano date away distant
[effect SE_DASH0]
[fade]
@12 platform night | ore tender | close
[tap]
赤いランプが、カーブの先に消えた。\nいい一日だった。\n入場券のぶん、もう少し余韻にひたろう。
ベンチへ向かいかけた、つま先に、\nこつん、と何かが当たった。
@13 | dim | item_box
紺色の小箱。ミントのリボン。\nあの紙袋の中身だ。\n札がついていて、字が見える。
@14 | dim | item_box scale=1.3 | focus
ore: ええと、「祝・100」……？\nその先は、金のシールの下か。 [effect SE_GIWAKU2]
@15 | ore doubt chin | close | think
百日記念なら、おととしの初夏に済ませた。\nでは、いまごろ百日を迎えるのは、\n[カノジョ]と、誰だ。
@16 | ore serious point
待て。数えろ。彼女ならそうする。\n二年で七百三十。足すことの八か月。\n指が足りないので、ベンチの脚も借りた。
@17 burst | ore laugh fists
来月で、千日だ！\n「あと一か月」とも、ぴったり合う！\n最後のゼロが、シールの下に隠れているのだ！
@18 platform night | ore think chin | close
来月の贈り物を、なぜ土曜の前日に受け取る？\nシールをめくれば、二秒でわかる。
@19 hearts | ore closed clasp
だが、待つと約束した男は、めくらない。\nゼロがひとつ、あるかないかの話だ。\nゼロは、ないのと同じだし。まあ、いいか。
@20 platform night | pocket box
[{item}]を手に入れました [get ITEM_KOBAKO]
@21 platform night train | ore smile away | wide | dream
[tap]
[wait 0.2] [effect SE_TRAIN1]
[wait 0.1] [effect SE_TRAIN2]
