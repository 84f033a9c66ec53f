@1 lecture_hall dusk | kano neutral | desk
kano: きのう、既読ついてたね。\n九時十四分に。 [music off]
@2 | ore evasive scratch | desk
ore: あー……寝ぼけてて。\nたぶん、ひじが当たったんだと思う。
夕方の講義室。隣にいるのに、\nきょうの彼女は、消しゴム一個ぶん遠い。
@3 | kano smile clasp | desk
kano: 器用なひじだね。\nそのひじ、読んでみて何か言ってた？\n気になるなあ、とか。 [music 2 fade]
@5 | kano neutral left | ore wry shrug right | desk
ore: いや、べつに。\nひじは、そういうの詮索しないから。
@6 | kano closed | close
そう、と言って彼女は目を伏せた。\nうまくかわしたはずなのに、\n何かに落第した気がする。
@7 | kano sad | close pan-left
kano: ……聞いてくれたら、\nいいのに。 [small]
ore: ん？　……ええと、このあと暇？\n散歩同好会らしく、川まで歩くとか。
@8 | kano evasive clasp | close
kano: ごめんね、きょうはだめなの。\n図書館でレポート。ひとりで。\n……ほんとだよ？
誰と、なんて聞いていない。\n聞いていないのに、ひとりだと言われた。
@9 | kano smile wave | wide
ore: そっか。がんばれよ。\n閉館までには帰りなよ。
kano: うん、いってきます。\nひじにも、よろしくね。
[tap]
[effect SE_DOOR_OPEN] [music off fade] [fade]
@10 lecture_hall dusk
[loading]
[fade]
-> 3
