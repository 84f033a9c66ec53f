!chapter-end

@1 kano_room night dark | futon scale=0.8 y=60
[wait 0.5] [music 4]
[tap]
客用のふとんは、少し短かった。\n足首から先を外に出したまま、\n二日ぶりの眠りが、俺をさらっていった。
@2 | eyelids
ふと、目が覚めた。\n午前二時。\nベッドが、空っぽだ。\n玄関のほうに、細い明かりが見える。
@3 | ore worried | close
[fade]
@5 still4
[tap]
@6 genkan night dark | kano sad home | close
kano: こんなになるまで、履いて……。\n……ごめんね。\nもう少しだけ、黙ってるね。
@7 kano_room night dark | ore closed | face
何を？　どうして、俺の靴にあやまるんだ？\n聞けば済む。五歩の距離だ。\n俺は目を閉じて、寝息のまねをした。
