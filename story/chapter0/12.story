!bad-end retry 26

@1 campus day | otoko shadow distant far-right | kano smile clasp x=-150 | ore laugh x=70 | petals ginkgo
[wait 0.5] [music 31 fade]
力ずくで押しこんだら、ポケットに入った。\n俺は何も聞かず、彼女も何も言わず、\nけんかゼロの記録は伸びつづけた。
@2 street day | otoko away distant x=60 | kano away distant x=-40 | dream
[カノジョ]は毎週土曜、どこかへ出かける。\n帰ってくると、とても機嫌がいい。\n趣味があるのは、すばらしいことだ。
@3 sky day | otoko neutral party back x=235 | kano laugh party x=-20 | ore laugh party x=-205 | petals blossom
春、そろって卒業した。\n記念写真の端に、\n背の高い灰色の髪の人が写っていた。\n親戚だろう。
@4 restaurant night | otoko neutral drink party x=-230 | kano shy clasp date x=40 | ore shy gift date x=230 | dream
三年後のプロポーズにも、その人はいた。\n彼女はちらりとそちらを見てから、\nうなずいてくれた。仲のいい親戚だ。
@5 still1
そしてきょう。新居の合鍵は、なぜか三本。\n式は、土曜を避けてほしいと言われた。\n……まあ、いいか。\n俺はいま、世界でいちばん幸せだ。
