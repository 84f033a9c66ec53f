# Her question in return, and the parting.
!cleared-road

@1 back_street night | kano sad clasp date | wide
[wait 0.5] [music 12]
kano: 靴は、ほんとに作ってたの。\n仕上げられたら戻れる気がして、\n今週も、[俺]くんの足ばっかり見てた。
@2 workshop day | kano cry summer left healed | otoko closed cut work right y=-50 | flashback
kano: 七月にね、工房で泣いてたら、あの人、\nなんにも言わずに、革を切ってて。\nそれから、ひとことだけ聞いたの。
@3 back_street night | kano moved date | close
kano: 『どこが痛い』って。\n……靴の話だったんだけどね。\nわたし、ぜんぶしゃべっちゃった。
@4 back_street night | ore worried | close
ore: 泣いてたって……どうして。\nその日、何があったんだ。
@5 back_street night | gal worried left date | kano sad right date
gal: [カノジョ]、もういいって。\n立ってるの、やっとじゃん。
@6 back_street night | kano cry cover date | close
kano: 毎週、きょうこそ言おうって思って、\n毎週、[俺]くんがやさしくて……っ。
@7 back_street night | dim | dropped_box | focus
箱が落ちて、鍵が石だたみで鳴った。\n九百七十日、背すじの伸びていた人が、\nひざから、くずれた。 [music off fade]
@8 still15
[tap]
kano: ……わたしも、ひとつ聞いていい？\nこれで、十二回目なんだけど。 [music 27]
@9 back_street night | kano cry date | face
kano: ねえ、[俺]くん。\nあの靴、元気？
@10 back_street night | dim | ore shock | close
元気だよ。箱にしまってある。\n十一回、そう答えてきた。
@11 back_street night | kano sad point date
kano: このビルの表の窓にね、\n白いスニーカーが飾ってあるの。\nひもは片方だけ。ミント色の。
@12 back_street night | ore surprised | close
ore: ……え。\nなんで、あれが、ここに。
@13 workshop day | kano shock summer | flashback
kano: わたしが通したひもだもん。\n見まちがえないよ。七月十七日。\nお店に入って、わけも聞いた。
@14 back_street night | ore worried | close
ore: 七月十七日……。\n君が夜中に、急にうちへ来た日だ。\n玄関から、上がろうとしなかった。
[fade]
@15 genkan night his open | kano worried summer clasp | close | flashback
kano: 『あの靴、元気？』
@16 genkan night his | ore smile summer scratch | close | flashback
ore: 『元気だよ。\n箱の中で、大事にしてる』
@19 genkan night his open | kano smile summer | face | flashback
kano: 『……そっか。元気なんだ。\nよかった』
[fade]
@20 black | ore shock | close tilt | shock
笑っていた。あの晩の俺は、\n目をはらした[カノジョ]の前で、\nうまく切りぬけたと思って、笑った。 [effect SE_SHOCK2]
@21 back_street night | kano cry clasp date | close
kano: 靴なんか、よかったの。\n泣いてる子にあげて、靴下で帰った。\nそんな話、大好きに決まってるのに。
@22 back_street night | kano sad date | face
kano: 誰にでもやさしくて、\nわたしにだけ、ほんとを言わない。\n……それが、だめだったの。
@23 back_street night | gal cry fists date | close
gal: ちがう、悪いのウチだし！\nあの靴が窓にあったのは、ウチが――
@24 back_street night | ore serious left | gal surprised right date
ore: [ギャル]。これは、俺のぶんだ。\n持っていかないでくれ。
@25 back_street night | kano moved date | close
kano: うん。わたしのぶんも、あげない。
@26 back_street night | gal sad crossed date
gal: ……なにそれ。こんなときだけ\n息ぴったりとか、ばかじゃん。
@27 back_street night | gal serious date | close
gal: じゃあ、これだけ言わせて。\n片っぽのウソで、\nもう片っぽのウソはチャラになんない。\nどっちも痛いまま。
[fade]
@28 back_street night | kano sad left date | ore serious right | wide
ore: 俺の番だ。\n三月、みぞれの駅で、\n泣いてる子に、あの靴をあげた。\n理由は、それだけです。
@29 back_street night | ore cry | close
ore: がっかりさせたくなかった。\n……ちがうな。\n俺が、がっかりされたくなかったんだ。\nごめん。
@30 back_street night | kano moved clasp date | close
kano: うん。……その子、助かったと思う。\nえらかったね、[俺]くん。\nああ、やっと言えた。
@31 back_street night | ore sad | close
ore: 七月に言えてたら、\n俺たち、千日まで行けたと思うか？
@32 back_street night | kano sad left date | ore sad right
kano: 行けたよ。二千日も。\n……でも、もう、戻れない。\nわたしが、戻れないの。
@33 back_street night | ore tender | face
ore: うん。別れよう。\nこれは、俺から言わせて。
@34 back_street night | kano tender date | close
kano: 九百七十日、ありがとう。\n……好きだったよ。
@35 back_street night | kano closed bow date
いつものあれが続くのを、待った。\n続いてくれたら、\nウソにできたのに。\n[カノジョ]は、ただ頭を下げた。
[music off fade] [fade]
@36 back_street night | ore sad left | gal worried right date
gal: ……送ってこうか。駅まで。
gal: ……だよね。ウチの顔も、\nきょうは見たくないよね。
@37 back_street night | kano away distant right date
[effect SE_WALK_W] [fade]
@39 back_street night | ore away distant left
扉が閉まってから、歩きだした。\nやけに静かだと思ったら、\n右の靴底が、街灯の下に残っていた。 [effect SE_WALK_M]
@40 back_street night | old_sneaker broken
[wait 0.5] [hide-bar]
@41 sky night
[music off fade] [fade]
-> 608
