@1 park night | close pan-left
[wait 0.5] [music off]
@2 | gal think chin
[fade]
@3 | gal serious point
gal: おわびに、裏メニューの足型占いね。\nこのチラシの上に立って。両足。\n体重かけて、まっすぐ。……動くな。 [music 8]
@4 still9
[tap]
[gauge gal]
@5 park night | ore doubt | close
ore: あの、甲にひもまで巻くんだ。\nいま「にーごーご」って言った？\n占いって、ミリ単位なのか？
@6 | foot_tracing
返事はない。さっきまでの騒がしさが、\nウソのように消えていた。\n同じところを、ていねいに二回測る。
@7 | gal tender | close
gal: ……出ました。いい足。\n人のために、濡れたことある足。\nあ、この紙はウチがお焚きあげしとくね。
@8 sky night
[fade]
@9 park night | gal think crouch clasp sneaker left y=-170 scale=0.85 | ore sad sit right y=-100 scale=0.85 | wide
ore: ……それで、土曜に見た人がいるんだ。\n沓沢ビルっていう建物の裏で、\n灰色の髪の、背の高い男と。
@10 | old_sneaker taped
[ギャル]は靴底に、\nピンクのテープをぐるぐる巻いていく。\nつむじが相手だと、\n日曜からのぜんぶが、するする出た。
@11 | gal evasive scratch | close
gal: へ、へえー。灰色。……あー。\nそりゃ怪しいわ。見た目がもう怪しいし。\nほい、応急処置おわり。履いてみ。
@12 | ore surprised | close
ore: ……鳴らない。水も来ない。\nすごいな。ありがとう。\n地面って、こんなに静かだったんだ。
-> 229
