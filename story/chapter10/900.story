# Ending 0: the shoes are beautiful, and size 28.
!ending 0

@1 sky day | petals ginkgo
[loading]
[wait 0.5] [music off]
[tap]
[tap]
[music 29 fade] [fade]
@2 campus day | kano smile walk left | ore smile walk right | wide | petals ginkgo
それからの一か月は、平和だった。\nよく眠れたし、二キロ太った。\n疑うのは、カロリーを使うらしい。
@3 cafeteria day | kano smile gift bento
kano: はい、お弁当。\nきょうは、あくびゼロ回だね。えらい。
@4 cafeteria day | kano tender | close
kano: あ、土曜日は会えないんだ。\n来週も、その次も。
@5 cafeteria day | ore smile | close
ore: うん、わかった。\n暗くなる前に……いや、ごゆっくり。
@6 izakaya night | ore neutral drink | izakaya_table
[ギャル]は、わらじ屋をやめていた。\n下足番のいない店で、俺の靴は、\nもう誰にも読まれない。
@7 kano_room night drawn | kano smile left | ore smile right | low_table cake
そして、十一月二十三日。\n[カノジョ]の部屋には、ケーキがあった。\nひと切れだけ、先に減っていた。
@8 kano_room night drawn | kano tender gift healed | close
kano: きょうで、千日目だよ。\n目をつぶって。三つ数えるね。
@9 kano_room night drawn | new_shoes
栗色の、手縫いの革靴だった。\n縫い目は、定規で引いたようにまっすぐ。\nまるで、本職の仕事だった。
@10 kano_room night drawn | kano shy clasp healed
kano: わたしが作ったの。\n七月から、[俺]くんのためだけに。\nほんとだよ？
@11 kano_room night drawn | ore moved | close
ore: そうか……そうだったのか。\nなのに俺、あんなに疑って。
@12 kano_room night drawn | kano smile point healed
kano: いいの。ね、玄関で履いてみて。
@13 genkan night hers | ore doubt handmade scale=0.7 y=-40 x=-125 | wide
足を入れた。どこにも当たらなかった。\n中敷きに、小さな刻印がある。\n「28」。俺は、二十五・五だ。
底が、うっすら減っている。新品なのに。
@14 genkan night hers | kano neutral | face
kano: どうかな。……きつい？
@15 genkan night hers | ore smile scratch
ore: ちょっと待って。\nいま、合わせるから。
@16 genkan night hers | dim | pocket
ポケットの中身を、つま先に詰めた。\n考えたくなかったものの、ぜんぶ。\nあつらえたように、\n二・五センチあった。
@17 genkan night hers | ore laugh | close
ore: ……ぴったりだ。\nこんなにぴったりの靴、初めてだよ。
@19 genkan night hers | kano laugh clasp healed left | ore smile right
kano: よかった。[俺]くんなら、\nそう言ってくれると思ってた。
@20 kano_room night drawn dark | dim | second_phone
部屋の奥で、かばんが鳴りだした。\nあの晩、こなごなになった電話と、\n同じ着信音だった。
[music off fade] [fade]
@21 genkan night hers | kano neutral | close
[tap]
@22 genkan night hers | ore smile | face
[tap]
@23 black
[music 5 fade] [fade]
@24 genkan night hers dark | kano tender | wide
[tap]
@25 genkan night hers dark | kano smile | close
kano: 何か、聞こえる？
@26 genkan night hers dark | ore dark | close
ore: いや、なんにも。\n静かで、いい夜だなあ。
@27 genkan night hers dark | laced_on_feet
kano: ひも、結んであげる。\n脱げないように、きつくね。\nもっと。……もうちょっと。
[tap]
@28 genkan night hers dark | ore closed | face | dream
つま先の感覚が、なくなっていく。\n痛くないのだから、\nこれはたぶん、幸せだ。
@29 genkan night hers dark | kano tender clasp healed | close
[tap]
kano: これで、どこにも行けないね。\n……愛してるよ、[俺]くん。
kano: ほんとだよ？
@30 black | kano dark | face | horror
[wait 0.1] [effect SE_HORROR]
