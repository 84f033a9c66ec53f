!cleared-road

@1 izakaya night | kano shock | face
[wait 0.5] [music off]
[tap]
@2 | kano fluster wave | tilt | speed
kano: 聞いてたの？　……あっ、待って。\nだめ、そのついたては、だめ！
@3 | buchou surprised left | ritsu neutral | mame shock right | focus | izakaya_table
[tap]
@4 | buchou neutral crossed | izakaya_table
部長: おう、[俺]か。\n入口からそこまで五歩。\nいい踏みこみだ。歩幅が出てる。
@5 | ore shock | close
ore: 部長……。リツに、マメも……。\nあの、背の高い男は、どちらに……？ [music 12 fade]
@6 | buchou neutral drink left | ritsu doubt | mame wry right | izakaya_table
いなかった。いたのは散歩同好会の面々と、\n枝豆と、ノートが一冊。\nノートは、リツが即座に尻の下へ敷いた。
@7 | kano sigh clasp
kano: ……顧問の先生、もうすぐ七十歳でしょ。\nそのお祝いの相談を、してたの。\nほんとだよ？
@8 | mame laugh peace | izakaya_table
マメ: そうっす！　先輩には絶対ないしょの、\n例のサプ……痛っ！　サプリっす！\n先生に、サプリを贈るんす！
@9 | ore worried point
ore: 俺も会員なんだけど。\nなんで俺だけ、呼ばれてないんだ？
@12 | kano worried left | ritsu neutral right
kano: だって[俺]くん、\nゴンダくんに話しちゃうでしょ。
@13 | buchou closed crossed | close
部長: そしてゴンダが知れば、\n三百歩以内に、全学が知る。
@14 | ore doubt chin
ore: それは、まあ、そうだけど……。\nじゃあ、おとといの土曜は――
@18 | ritsu neutral wave | close
リツ: 私だよ。楽しかった。\n次の土曜も私。同じ場所。\nそういうことになってる。
@19 | kano wry left | ritsu closed drink right
kano: リツ、早い。\nまだ聞かれてない。
@20 | kano sigh left | ritsu neutral point right flip
リツ: 夕方の男も、道を聞いただけ。\n私は見てないけど、保証する。
@21 | ore sad | close
ore: 見てないのに保証できるほど、\n信用されてるんだな、[カノジョ]は……。\nそれなのに、俺は……。
@22 | kano closed gift pouch
手の中で、ポーチが汗を吸っていた。\n差し出すと、彼女は両手で受け取って、\nしばらく、それを見ていた。
@23 | kano neutral clasp pouch
kano: これを届けに、図書館へ行って。\n路地で、わたしを見て。\n……そこで、声はかけなかったんだね。
@24 | clerk neutral drink beer
店員: 生ビール、お待たせしました。\n修羅場のお客さまは、\n通路をあけてお願いします。
@25 | ore worried clasp
ore: かけようとは、したんだ。\n電柱ごとに、毎回。
@26 | kano sad | close
kano: 電柱、十四本あったよ。\n……わたしのこと、つけてきたの？
@27 | ore sad | face
俺の靴は、ぺた、とも言わなかった。\nこういうときだけ、黙る。
@28 | kano sad left | ore sad right
ore: ……うん。\n十メートルあけて、つけてきた。
@29 | kano closed | close
kano: そう。\n……みんな、ごめんね。先に帰るね。
@30 | mame worried cover | izakaya_table
マメ: せ、先輩、まずいっすよ。\nこれで別れたりしたら、\n予約した店が……痛っ！
@31 | kano away | wide
彼女は俺の横を、すり抜けていった。\n怒った顔なら、まだよかった。
@32 | ore shock wave | speed
ore: [カノジョ]、待ってくれ！
@33 | kano sad | wide pan-right
kano: ついてくるなら、隣にして。\nうしろは、もういや。
@34 | buchou serious point | focus
部長: 行け。悩みは八千歩で消えるが、\nけんかは一歩目が遅いと、こじれる。\n歩け！
@35 | ore away | wide
[fade]
-> 20
