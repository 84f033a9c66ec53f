@1 park day | gal date neutral left | ore think right
[wait 0.5] [music off fade]
@2 | ore wry scratch
ore: 正直、ちょっとこわい。\n最初に見たときは、出口を探した。
@3 | gal date neutral | close
gal: ふうん。最初は、ね。\n二回目は？
@4 | ore evasive | close
ore: 二回目は……非常口も探した。 [music 17 fade]
@5 | gal date smirk hip
gal: あっそ。よかった、ちゃんと効いてんだ。\nこの髪、よろいだから。\nこわがられてるうちは、なめられないし。
@6 | gal date closed left | ore worried right
ore: よろいって……。\n中の人は、どんな感じなんだ。
@7 | gal date cold | close
gal: 教えない。\nそっち見てほしかったって話なんだけどね、\nいまの。
@15 park day | gal date cold crossed | wide
[gauge gal]
@8 | gal date away | wide
[wait 0.5] [music off fade]
